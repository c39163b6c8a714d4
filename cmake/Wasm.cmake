# WebAssembly with Debian's emscripten (emcmake): the rooms below the window and their tests,
# run under node. The libraries come from the build machine as headers or sources, each through a
# folder of its own that holds only a link to it: the whole of /usr/include would put the build
# machine's C library in place of emscripten's.

# wasm_headers(<folder> <name> <target> ...): <folder>/<name> links to <target>, in pairs.
function(wasm_headers folder)
    set(links ${ARGN})
    file(MAKE_DIRECTORY ${folder})
    while(links)
        list(POP_FRONT links name target)
        file(CREATE_LINK ${target} ${folder}/${name} SYMBOLIC)
    endwhile()
endfunction()

set(wasm_include ${CMAKE_BINARY_DIR}/wasm-include)
wasm_headers(${wasm_include}/boost boost /usr/include/boost)
add_library(Boost::headers INTERFACE IMPORTED)
target_include_directories(Boost::headers INTERFACE ${wasm_include}/boost)

if(DOPPELSTERN_BUILD_FIT)
    wasm_headers(${wasm_include}/eigen Eigen /usr/include/eigen3/Eigen
                 unsupported /usr/include/eigen3/unsupported)
    add_library(Eigen3::Eigen INTERFACE IMPORTED)
    target_include_directories(Eigen3::Eigen INTERFACE ${wasm_include}/eigen)
endif()

# The model's errors are C++ exceptions, which emscripten leaves uncaught unless told.
add_compile_options(-fexceptions)
# The tests build large pictures and many observations: the heap grows as they need.
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

if(BUILD_TESTING)
    # GoogleTest from Debian's sources, compiled for wasm like the rest; it names its targets
    # GTest::gtest and GTest::gtest_main itself.
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
