#include "PortableMath.h"
#include "BitCast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace doppelstern;

namespace {

enum class Function { Sin, Cos, Exp, Log, Cbrt, Pow, Atan2 };

struct Case {
    Function function;
    // Bit patterns; the second argument is pow's exponent or atan2's x (the argument is its y).
    std::uint64_t argument, exponent, result;
};

// What these functions give, bit for bit. Every result lies within one unit in the last place of
// the correctly rounded value (checked with MPFR when the table was made). The rows marked
// "others differ" are arguments where glibc's function gave another last bit on the machine that
// made the table: a platform libm in place of this library fails them. Those marked "fma differs"
// change when the compiler contracts musl's multiplications and additions into fused
// multiply-adds (as it may on aarch64). The rest are the edges:
// zeros, subnormals, huge arguments of the argument reduction, overflow and underflow.
const Case Cases[] = {
    {Function::Sin, 0x0000000000000000, 0, 0x0000000000000000}, // 0.0
    {Function::Sin, 0x8000000000000000, 0, 0x8000000000000000}, // -0.0
    {Function::Sin, 0x0000000000000001, 0, 0x0000000000000001}, // 5e-324
    {Function::Sin, 0x01a56e1fc2f8f359, 0, 0x01a56e1fc2f8f359}, // 1e-300
    {Function::Sin, 0x3e45798ee2308c3a, 0, 0x3e45798ee2308c3a}, // 1e-08
    {Function::Sin, 0x3fe0000000000000, 0, 0x3fdeaee8744b05f0}, // 0.5
    {Function::Sin, 0x3fe921fb54442d18, 0, 0x3fe6a09e667f3bcc}, // 0.7853981633974483
    {Function::Sin, 0x3ff921fb54442d18, 0, 0x3ff0000000000000}, // 1.5707963267948966
    {Function::Sin, 0x400921fb54442d18, 0, 0x3ca1a62633145c07}, // 3.141592653589793
    {Function::Sin, 0xc012d97c7f3321d2, 0, 0x3ff0000000000000}, // -4.71238898038469
    {Function::Sin, 0x401921fb54442d18, 0, 0xbcb1a62633145c07}, // 6.283185307179586
    {Function::Sin, 0x4059000000000000, 0, 0xbfe03425b78c4db8}, // 100.0
    {Function::Sin, 0x412e848000000000, 0, 0xbfd6664b2568d867}, // 1000000.0
    {Function::Sin, 0x4480f0cf064dd592, 0, 0xbfeb453ab76bf397}, // 1e+22
    {Function::Sin, 0x7fefffffffffffff, 0, 0x3f7452fc98b34e97}, // 1.7976931348623157e+308
    {Function::Sin, 0xfe37e43c8800759c, 0, 0x3fea2c16b010e385}, // -1e+300
    {Function::Sin, 0x4013cee6ad9eeb3e, 0, 0xbfef15db52d7550c}, // 4.952051842522279, others differ
    {Function::Sin, 0xc02107c802515e06, 0, 0xbfe94180c9dbd17d}, // -8.515197822983293, others differ
    {Function::Sin, 0xc02124211b1c9528, 0, 0xbfe821363166d8a7}, // -8.570565078009693
    {Function::Sin, 0x40171ad816c9c390, 0, 0xbfdf12f0432cb755}, // 5.776214939179127
    {Function::Sin, 0x7ff0000000000000, 0, 0xfff8000000000000}, // inf
    {Function::Sin, 0xfff0000000000000, 0, 0xfff8000000000000}, // -inf
    {Function::Sin, 0x400efc3ba982ab48, 0, 0xbfe5608fadda546a}, // 3.8731606715204272, fma differs
    {Function::Cos, 0x0000000000000000, 0, 0x3ff0000000000000}, // 0.0
    {Function::Cos, 0x8000000000000000, 0, 0x3ff0000000000000}, // -0.0
    {Function::Cos, 0x0000000000000001, 0, 0x3ff0000000000000}, // 5e-324
    {Function::Cos, 0x01a56e1fc2f8f359, 0, 0x3ff0000000000000}, // 1e-300
    {Function::Cos, 0x3e45798ee2308c3a, 0, 0x3ff0000000000000}, // 1e-08
    {Function::Cos, 0x3fe0000000000000, 0, 0x3fec1528065b7d50}, // 0.5
    {Function::Cos, 0x3fe921fb54442d18, 0, 0x3fe6a09e667f3bcd}, // 0.7853981633974483
    {Function::Cos, 0x3ff921fb54442d18, 0, 0x3c91a62633145c07}, // 1.5707963267948966
    {Function::Cos, 0x400921fb54442d18, 0, 0xbff0000000000000}, // 3.141592653589793
    {Function::Cos, 0xc012d97c7f3321d2, 0, 0xbcaa79394c9e8a0a}, // -4.71238898038469
    {Function::Cos, 0x401921fb54442d18, 0, 0x3ff0000000000000}, // 6.283185307179586
    {Function::Cos, 0x4059000000000000, 0, 0x3feb981dbf665fdf}, // 100.0
    {Function::Cos, 0x412e848000000000, 0, 0x3fedf9df9906d32c}, // 1000000.0
    {Function::Cos, 0x4480f0cf064dd592, 0, 0x3fe0be2cef01c8f4}, // 1e+22
    {Function::Cos, 0x7fefffffffffffff, 0, 0xbfefffe62ecfab75}, // 1.7976931348623157e+308
    {Function::Cos, 0xfe37e43c8800759c, 0, 0xbfe2699022adc4c1}, // -1e+300
    {Function::Cos, 0x4013cee6ad9eeb3e, 0, 0x3fce624efb8bb57d}, // 4.952051842522279
    {Function::Cos, 0xc02107c802515e06, 0, 0xbfe3a6852eaec203}, // -8.515197822983293
    {Function::Cos, 0xc02124211b1c9528, 0, 0xbfe5049b1b77e764}, // -8.570565078009693, others differ
    {Function::Cos, 0x40171ad816c9c390, 0, 0x3febf99b2ae62fb4}, // 5.776214939179127, others differ
    {Function::Cos, 0x7ff0000000000000, 0, 0xfff8000000000000}, // inf
    {Function::Cos, 0xfff0000000000000, 0, 0xfff8000000000000}, // -inf
    {Function::Cos, 0x401c4d11caefabac, 0, 0x3fe679cbf8b3c73e}, // 7.0752631863387414, fma differs
    {Function::Exp, 0x0000000000000000, 0, 0x3ff0000000000000}, // 0.0
    {Function::Exp, 0x8000000000000000, 0, 0x3ff0000000000000}, // -0.0
    {Function::Exp, 0x01a56e1fc2f8f359, 0, 0x3ff0000000000000}, // 1e-300
    {Function::Exp, 0x3ff0000000000000, 0, 0x4005bf0a8b145769}, // 1.0
    {Function::Exp, 0xbff0000000000000, 0, 0x3fd78b56362cef38}, // -1.0
    {Function::Exp, 0x3fe0000000000000, 0, 0x3ffa61298e1e069c}, // 0.5
    {Function::Exp, 0x40862e42fefa39ef, 0, 0x7fefffffffffff2a}, // 709.782712893384
    {Function::Exp, 0x40862e51eb851eb8, 0, 0x7ff0000000000000}, // 709.79
    {Function::Exp, 0xc086231eb851eb85, 0, 0x00101a5ff6ed496b}, // -708.39
    {Function::Exp, 0xc0874910d52d3052, 0, 0x0000000000000000}, // -745.1332191019412
    {Function::Exp, 0xc087500000000000, 0, 0x0000000000000000}, // -746.0
    {Function::Exp, 0x3ff44b9ce0f995f8, 0, 0x400c7167bb1554fe}, // 1.2684601581653379, others differ
    {Function::Exp, 0x3fa9d42163ef5d00, 0,
     0x3ff0d3ee007b530c}, // 0.05044655175123047, others differ
    {Function::Exp, 0xc010e38ed3110ded, 0, 0x3f8e0932f94e1c52}, // -4.222224519649427, others differ
    {Function::Exp, 0x7ff0000000000000, 0, 0x7ff0000000000000}, // inf
    {Function::Exp, 0xfff0000000000000, 0, 0x0000000000000000}, // -inf
    {Function::Exp, 0x4001b243722b54ac, 0, 0x402244ca543d1f24}, // 2.2120427054856773, fma differs
    {Function::Log, 0x3ff0000000000000, 0, 0x0000000000000000}, // 1.0
    {Function::Log, 0x0000000000000000, 0, 0xfff0000000000000}, // 0.0
    {Function::Log, 0x8000000000000000, 0, 0xfff0000000000000}, // -0.0
    {Function::Log, 0xbff0000000000000, 0, 0xfff8000000000000}, // -1.0
    {Function::Log, 0x0000000000000001, 0, 0xc0874385446d71c3}, // 5e-324
    {Function::Log, 0x3ff0000000000001, 0, 0x3cafffffffffffff}, // 1.0000000000000002
    {Function::Log, 0x3fefffffffffffff, 0, 0xbca0000000000000}, // 0.9999999999999999
    {Function::Log, 0x4000000000000000, 0, 0x3fe62e42fefa39ef}, // 2.0
    {Function::Log, 0x3fb999999999999a, 0, 0xc0026bb1bbb55515}, // 0.1
    {Function::Log, 0x7e37e43c8800759c, 0, 0x4085963447f87fb5}, // 1e+300
    {Function::Log, 0x7fefffffffffffff, 0, 0x40862e42fefa39ef}, // 1.7976931348623157e+308
    {Function::Log, 0x408335c9dd4b6dde, 0, 0x4019af47e43576d4}, // 614.723566617289, others differ
    {Function::Log, 0x3fe92feb2d9b0cda, 0, 0xbfcea4ae6fa5088c}, // 0.7870994463668481, others differ
    {Function::Log, 0x4070fcaeeae79366, 0, 0x40166b8f84402995}, // 271.792704491227, others differ
    {Function::Log, 0x7ff0000000000000, 0, 0x7ff0000000000000}, // inf
    {Function::Log, 0x408a61d47cd7febe, 0, 0x401af42549c62042}, // 844.22875374551927, fma differs
    {Function::Cbrt, 0x0000000000000000, 0, 0x0000000000000000}, // 0.0
    {Function::Cbrt, 0x8000000000000000, 0, 0x8000000000000000}, // -0.0
    {Function::Cbrt, 0x403b000000000000, 0, 0x4008000000000000}, // 27.0, others differ
    {Function::Cbrt, 0xc020000000000000, 0, 0xc000000000000000}, // -8.0
    {Function::Cbrt, 0x4008000000000000, 0, 0x3ff7137449123ef6}, // 3.0
    {Function::Cbrt, 0x0000000000000001, 0, 0x2990000000000000}, // 5e-324, others differ
    {Function::Cbrt, 0x01a56e1fc2f8f359, 0, 0x2b2bff2ee48e0530}, // 1e-300
    {Function::Cbrt, 0x7e37e43c8800759c, 0, 0x54b249ad2594c37d}, // 1e+300
    {Function::Cbrt, 0xffefffffffffffff, 0, 0xd54428a2f98d728b}, // -1.7976931348623157e+308
    {Function::Cbrt, 0xc0803effc13ee3ef, 0,
     0xc02014e496f9ac7e}, // -519.8748803056059, others differ
    {Function::Cbrt, 0xc07eaa2ab5754ddf, 0,
     0xc01f8c6ed4f42e1b}, // -490.6354269582934, others differ
    {Function::Cbrt, 0xc0723d8f5d78c978, 0, 0xc01a8853d5a8a000}, // -291.847501251053, others differ
    {Function::Cbrt, 0x7ff0000000000000, 0, 0x7ff0000000000000}, // inf
    {Function::Cbrt, 0xfff0000000000000, 0, 0xfff0000000000000}, // -inf
    {Function::Cbrt, 0x401b0f5ebb1a8020, 0, 0x3ffe42b03fbb06ae}, // 6.7650098071026434, fma differs
    {Function::Pow, 0x4000000000000000, 0x3fe0000000000000, 0x3ff6a09e667f3bcd}, // 2.0 ^ 0.5
    {Function::Pow, 0x4000000000000000, 0xc090c80000000000, 0x0000000000000001}, // 2.0 ^ -1074.0
    {Function::Pow, 0x4000000000000000, 0x408ff80000000000, 0x7fe0000000000000}, // 2.0 ^ 1023.0
    {Function::Pow, 0x4000000000000000, 0x4090000000000000, 0x7ff0000000000000}, // 2.0 ^ 1024.0
    {Function::Pow, 0x4024000000000000, 0xc079000000000000, 0x0000000000000000}, // 10.0 ^ -400.0
    {Function::Pow, 0xc020000000000000, 0x3fd5555555555555,
     0xfff8000000000000}, // -8.0 ^ 0.3333333333333333
    {Function::Pow, 0xc000000000000000, 0x4008000000000000, 0xc020000000000000}, // -2.0 ^ 3.0
    {Function::Pow, 0xc000000000000000, 0xc008000000000000, 0xbfc0000000000000}, // -2.0 ^ -3.0
    {Function::Pow, 0x0000000000000000, 0xbff0000000000000, 0x7ff0000000000000}, // 0.0 ^ -1.0
    {Function::Pow, 0x8000000000000000, 0xbff0000000000000, 0xfff0000000000000}, // -0.0 ^ -1.0
    {Function::Pow, 0x8000000000000000, 0x4008000000000000, 0x8000000000000000}, // -0.0 ^ 3.0
    {Function::Pow, 0x3ff0000000000000, 0x7ff0000000000000, 0x3ff0000000000000}, // 1.0 ^ inf
    {Function::Pow, 0xbff0000000000000, 0x7ff0000000000000, 0x3ff0000000000000}, // -1.0 ^ inf
    {Function::Pow, 0x3ff0000000000001, 0x43abc16d674ec800,
     0x53f44a12826f5073}, // 1.0000000000000002 ^ 1e+18
    {Function::Pow, 0x3fe6666666666666, 0x3fe5555555555555,
     0x3fe93a5b18b2c259}, // 0.7 ^ 0.6666666666666666
    {Function::Pow, 0x3ffb333333333333, 0x3fe5555555555555,
     0x3ff6ca59e322e8f2}, // 1.7 ^ 0.6666666666666666
    {Function::Pow, 0x3fefae147ae147ae, 0x4008000000000000, 0x3fef0cb07d0aed9a}, // 0.99 ^ 3.0
    {Function::Pow, 0x3fe0000000000000, 0x7ff0000000000000, 0x0000000000000000}, // 0.5 ^ inf
    {Function::Pow, 0x4055d85a046ed53b, 0x40212e3935007c9c,
     0x43651f9a128a43a0}, // 87.38049422095803 ^ 8.590280205068034, others differ
    {Function::Pow, 0x4053afe7175f2a6b, 0xbfb46e7efe886880,
     0x3fe6959c7e11284a}, // 78.74847969335103 ^ -0.07981103624516273, others differ
    {Function::Pow, 0x40208526404b8b18, 0xc00b118f2b7f4bac,
     0x3f49de5124a7a948}, // 8.260057458135222 ^ -3.383573856184247, others differ
    {Function::Pow, 0x404d70e89425e085, 0xc0228134836422a8, 0x3c883985a7238dc4}, // fma differs
    // The arc tangent is musl's. In the last rows it is a unit in the last place from the
    // correctly rounded angle (checked with MPFR) in three of four; glibc's gives the rounded one
    // in the first two and misses it in the last two: the page and the desktop agree only because
    // both take this one. The first two are angles of the fitted orbit of Gaia BH1's measurements.
    {Function::Atan2, 0x3ff0000000000000, 0x3ff0000000000000, 0x3fe921fb54442d18}, // 1, 1
    {Function::Atan2, 0x0000000000000000, 0xbff0000000000000, 0x400921fb54442d18}, // 0, -1
    {Function::Atan2, 0x8000000000000000, 0xbff0000000000000, 0xc00921fb54442d18}, // -0, -1
    {Function::Atan2, 0x8000000000000000, 0x3ff0000000000000, 0x8000000000000000}, // -0, 1
    {Function::Atan2, 0x3ff0000000000000, 0x0000000000000000, 0x3ff921fb54442d18}, // 1, 0
    {Function::Atan2, 0x7ff0000000000000, 0xfff0000000000000, 0x4002d97c7f3321d2}, // inf, -inf
    {Function::Atan2, 0x3ff0000000000000, 0x7ff8000000000000, 0x7ff8000000000000}, // 1, nan
    {Function::Atan2, 0x3fdc97833f07fb45, 0x3fe6164e78157f9a,
     0x3fe261d0c98e189e}, // 0.4467476001299711, 0.6902229638471795; rounded: ...189f
    {Function::Atan2, 0x3fe77c0eb748ccd3, 0x3fe2d972a2ec4683,
     0x3fec9f5fa3718b13}, // 0.7338937358639676, 0.5890439207161794; rounded: ...8b14
    {Function::Atan2, 0x3fe3f5a04599be58, 0x3fff590a30c11c3e,
     0x3fd3b9b7483c9c04}, // 0.6237336501489592, 1.9592382339922234; rounded: ...9c03
    {Function::Atan2, 0x3ff6b3e4b9d96e3c, 0x3feed076e967060c,
     0x3fef2f77e68ef265}, // 1.4189193019618775, 0.9629473265305832; correctly rounded
};

double Compute(const Case& c) {
    const double x = BitCast<double>(c.argument);
    switch (c.function) {
    case Function::Sin:
        return portable::Sin(x);
    case Function::Cos:
        return portable::Cos(x);
    case Function::Exp:
        return portable::Exp(x);
    case Function::Log:
        return portable::Log(x);
    case Function::Cbrt:
        return portable::Cbrt(x);
    case Function::Pow:
        return portable::Pow(x, BitCast<double>(c.exponent));
    case Function::Atan2:
        return portable::Atan2(x, BitCast<double>(c.exponent));
    }
    return 0;
}

} // namespace

TEST(PortableMath, GivesThePinnedBits) {
    for (const Case& c : Cases) {
        const double expected = BitCast<double>(c.result);
        const double got = Compute(c);
        // A NaN's sign and payload are the processor's own (x86 makes them negative, ARM and
        // wasm positive): a NaN is all that is asked for.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(got)) << std::hex << c.argument << " " << c.exponent;
        } else {
            EXPECT_EQ(BitCast<std::uint64_t>(got), c.result)
                << std::hex << c.argument << " " << c.exponent;
        }
    }
}

// The derivatives of the fit take sine and cosine from one call; they must be the bits that
// Sin and Cos give alone, or the fit's values and its derivatives would see different curves.
TEST(PortableMath, SinCosGivesTheBitsOfSinAndCos) {
    std::vector<double> arguments{0.0, -0.0, 1e-310, 0.785398163397448, 1e22, -1e300};
    for (int k = -2000; k <= 2000; ++k) {
        arguments.push_back(k * 0.0123456789);
        arguments.push_back(k * 1.5707963267948966);
    }
    for (const double x : arguments) {
        const portable::SineCosine both = portable::SinCos(x);
        EXPECT_EQ(BitCast<std::uint64_t>(both.sine), BitCast<std::uint64_t>(portable::Sin(x))) << x;
        EXPECT_EQ(BitCast<std::uint64_t>(both.cosine), BitCast<std::uint64_t>(portable::Cos(x)))
            << x;
    }
}
