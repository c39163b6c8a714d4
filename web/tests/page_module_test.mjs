// The module as the page uses it: loaded through its own loader, called through cwrap and ccall,
// its pictures and numbers read straight out of its memory.
//
//   node page_module_test.mjs build-wasm/web/doppelstern_core.js
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(import.meta.url);
const DoppelsternCore = require(path.resolve(process.argv[2]));
const core = await DoppelsternCore();

const DS_OK = 0, DS_REFUSED = 1, DS_BAD_ARGUMENT = 3;
const DS_INCLINATION = 0;
const DS_SCENE = 0, DS_CHART = 1, DS_CHART_VIEW = 2;
const DS_BUTTON3 = 1, DS_BUTTON7 = 2;

const call = (name, returns, args) => core.cwrap(name, returns, args);
const api = {
    create: call('ds_create', 'number', []),
    destroy: call('ds_destroy', null, ['number']),
    appear: call('ds_appear', 'number', ['number']),
    start: call('ds_start', 'number', ['number']),
    tick: call('ds_tick', 'number', ['number', 'number']),
    setSlider: call('ds_set_slider', 'number', ['number', 'number', 'number']),
    slider: call('ds_slider', 'number', ['number', 'number']),
    pixels: call('ds_picture_pixels', 'number', ['number', 'number']),
    width: call('ds_picture_width', 'number', ['number', 'number']),
    height: call('ds_picture_height', 'number', ['number', 'number']),
    stride: call('ds_picture_stride', 'number', ['number', 'number']),
    bytesPerPixel: call('ds_picture_bytes_per_pixel', 'number', ['number', 'number']),
    hash: call('ds_picture_hash', 'string', ['number', 'number']),
    changes: call('ds_picture_changes', 'number', ['number', 'number']),
    newTask: call('ds_new_task', 'number', ['number', 'string']),
    loadTask: call('ds_load_task', 'number', ['number', 'string']),
    taskCode: call('ds_task_code', 'string', ['number']),
    errorCode: call('ds_error_code', 'number', ['number']),
    errorContext: call('ds_error_context', 'string', ['number']),
    errorId: call('ds_error_id', 'string', ['number']),
    errorText: call('ds_error_text', 'string', ['number']),
    setPlan: call('ds_set_plan', 'number', ['number', 'number', 'number', 'number', 'string']),
    observe: call('ds_observe', 'number', ['number']),
    observationCount: call('ds_observation_count', 'number', ['number']),
    observations: call('ds_observations', 'number', ['number']),
    observationsCsv: call('ds_observations_csv', 'string', ['number', 'number']),
    importCsv: call('ds_import_csv', 'number', ['number', 'string']),
    panel: call('ds_panel', 'string', ['number']),
    stop: call('ds_stop', 'number', ['number']),
    controlShown: call('ds_control_shown', 'number', ['number', 'number']),
    setChartBackground: call('ds_set_chart_background', 'number',
                             ['number', 'number', 'number', 'number']),
    observationMarks: call('ds_observation_marks', 'number', ['number']),
    clickChart: call('ds_click_chart', 'number', ['number', 'number', 'number']),
    markers: call('ds_markers', 'number', ['number']),
    pointerReadout: call('ds_pointer_readout', 'string', ['number', 'number', 'number']),
};

// FNV-1a with 64 bits over the picture's rows as they lie in memory, without the padding at
// their ends: what the module's own hash is documented to be.
function hashOfMemory(session, picture) {
    const start = api.pixels(session, picture);
    const row = api.width(session, picture) * api.bytesPerPixel(session, picture);
    const stride = api.stride(session, picture);
    const bytes = core.HEAPU8; // taken after the calls: memory may have grown
    // In two 32-bit halves, each product exact in a double.
    let high = 0xcbf29ce4, low = 0x84222325;
    for (let y = 0; y < api.height(session, picture); ++y) {
        for (let i = start + y * stride, end = i + row; i < end; ++i) {
            low = (low ^ bytes[i]) >>> 0;
            // (high, low) times 2^40 + 0x1b3, modulo 2^64
            const lowTimes = low * 0x1b3;
            const carry = Math.floor(lowTimes / 0x100000000);
            high = (Math.imul(high, 0x1b3) + Math.imul(low, 0x100) + carry) >>> 0;
            low = lowTimes >>> 0;
        }
    }
    return high.toString(16).padStart(8, '0') + (low >>> 0).toString(16).padStart(8, '0');
}

function testPicturesReadFromMemory() {
    const s = api.create();
    assert.notEqual(s, 0);
    assert.equal(api.appear(s), DS_OK);
    assert.equal(api.width(s, DS_SCENE), 500);
    assert.equal(api.bytesPerPixel(s, DS_SCENE), 4);
    assert.equal(api.bytesPerPixel(s, DS_CHART), 1);
    const first = hashOfMemory(s, DS_SCENE);
    assert.equal(first, api.hash(s, DS_SCENE));

    assert.equal(api.start(s), DS_OK);
    assert.equal(api.tick(s, 30), DS_OK);
    const moved = hashOfMemory(s, DS_SCENE);
    assert.equal(moved, api.hash(s, DS_SCENE));
    assert.notEqual(moved, first);
    assert.equal(hashOfMemory(s, DS_CHART), api.hash(s, DS_CHART));

    // The changed rectangles come as int32 values: a count, then left, top, width, height.
    const changes = api.changes(s, DS_SCENE) >> 2;
    const count = core.HEAP32[changes];
    assert.ok(count > 0);
    for (let i = 0; i < count; ++i) {
        const [left, top, width, height] = core.HEAP32.subarray(changes + 1 + 4 * i,
                                                               changes + 5 + 4 * i);
        assert.ok(left >= 0 && top >= 0 && width > 0 && height > 0);
        assert.ok(left + width <= 500 && top + height <= 680);
    }
    assert.equal(core.HEAP32[api.changes(s, DS_SCENE) >> 2], 0);

    assert.equal(api.setSlider(s, DS_INCLINATION, 75), DS_OK);
    assert.equal(api.slider(s, DS_INCLINATION), 75);
    assert.equal(hashOfMemory(s, DS_SCENE), api.hash(s, DS_SCENE));
    assert.notEqual(api.hash(s, DS_SCENE), moved);
    api.destroy(s);
}

function testErrorsLeaveAsIdsAndGermanText() {
    const s = api.create();
    assert.equal(api.newTask(s, '42'), DS_OK);
    const code = api.taskCode(s);
    assert.match(code, /\S/);
    assert.equal(api.loadTask(s, 'ABCD'), DS_REFUSED);
    assert.equal(api.errorCode(s), DS_REFUSED);
    assert.notEqual(api.errorContext(s), '');
    assert.notEqual(api.errorId(s), '');
    assert.notEqual(api.errorText(s), '');
    assert.equal(api.taskCode(s), code);

    const inclination = api.slider(s, DS_INCLINATION);
    assert.equal(api.setSlider(s, DS_INCLINATION, 361), DS_BAD_ARGUMENT);
    assert.equal(api.slider(s, DS_INCLINATION), inclination);
    assert.equal(api.setPlan(s, 20, 1, 1, 'sieben'), DS_REFUSED);
    // The seed's text comes back among the values of the German sentence.
    assert.ok(api.errorText(s).includes('sieben'));
    assert.equal(api.errorId(s).includes('sieben'), false);
    api.destroy(s);
}

function testObservationsThroughMemoryAndCsv() {
    const out = api.create();
    assert.equal(api.setPlan(out, 500, 3.2, 2, '9'), DS_OK);
    assert.equal(api.observe(out), DS_OK);
    const count = api.observationCount(out);
    assert.equal(count, 500);
    const sent = Array.from(core.HEAPF64.subarray(api.observations(out) >> 3,
                                                  (api.observations(out) >> 3) + 4 * count));
    for (let i = 4; i < sent.length; i += 4) {
        assert.ok(sent[i] > sent[i - 4], 'ticks in order');
    }
    const csv = api.observationsCsv(out, 1);
    const into = api.create();
    assert.equal(api.importCsv(into, csv), DS_OK, api.errorText(into));
    const readPointer = api.observations(into) >> 3;
    const read = Array.from(core.HEAPF64.subarray(readPointer, readPointer + 4 * count));
    for (let i = 0; i < sent.length; i += 4) {
        assert.equal(read[i], sent[i]);
        assert.equal(read[i + 2], sent[i + 2]);
        assert.equal(read[i + 3], sent[i + 3]);
    }
    const panel = JSON.parse(api.panel(into));
    assert.equal(panel.observations, 500);
    assert.ok(panel.evaluation.rows.length > 0);
    for (const row of panel.evaluation.rows) {
        assert.equal(typeof row.value.id, 'string');
        assert.equal(typeof row.value.text, 'string');
    }
    assert.notEqual(panel.quality, null);
    api.destroy(out);
    api.destroy(into);
}

// The chart as the window shows it, over axes the page hands in through the module's memory, and
// the marks' places read as doubles.
function testChartViewAndMarksFromMemory() {
    const s = api.create();
    assert.equal(api.appear(s), DS_OK);
    assert.equal(api.start(s), DS_OK);
    assert.equal(api.controlShown(s, DS_BUTTON7), 0);
    assert.equal(api.tick(s, 300), DS_OK);
    assert.equal(api.stop(s), DS_OK);
    assert.equal(api.controlShown(s, DS_BUTTON7), 1);
    assert.equal(api.controlShown(s, DS_BUTTON3), 0);

    // White axes a row short of the chart, as B, G, R, A bytes.
    const width = 488, height = 408;
    const axes = core._malloc(width * height * 4);
    core.HEAPU8.fill(0xff, axes, axes + width * height * 4);
    assert.equal(api.setChartBackground(s, axes, width, height), DS_OK);
    core._free(axes);
    assert.equal(hashOfMemory(s, DS_CHART_VIEW), api.hash(s, DS_CHART_VIEW));
    const view = api.pixels(s, DS_CHART_VIEW), viewStride = api.stride(s, DS_CHART_VIEW);
    const curve = api.pixels(s, DS_CHART), curveStride = api.stride(s, DS_CHART);
    const bytes = core.HEAPU8;
    let black = 0;
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            const coverage = bytes[curve + y * curveStride + x];
            const pixel = Array.from(bytes.subarray(view + y * viewStride + 4 * x,
                                                    view + y * viewStride + 4 * x + 4));
            assert.deepEqual(pixel, coverage === 0 ? [255, 255, 255, 255] : [0, 0, 0, 255]);
            black += coverage !== 0;
        }
    }
    assert.ok(black > 100);
    // Below the axes' picture the window's ground shows.
    const ground = Array.from(bytes.subarray(view + height * viewStride,
                                             view + height * viewStride + 4));
    assert.deepEqual(ground, [0x4f, 0x4f, 0x4f, 255]);

    assert.equal(api.setPlan(s, 30, 1, 1, '5'), DS_OK);
    assert.equal(api.observe(s), DS_OK);
    const marks = api.observationMarks(s) >> 3;
    const f64 = core.HEAPF64;
    assert.equal(f64[marks], 30);
    for (let k = 0; k < 30; ++k) {
        const [x, y, top, bottom] = f64.subarray(marks + 1 + 4 * k, marks + 5 + 4 * k);
        assert.ok(x >= 27 && x < 488, `x = ${x}`);
        assert.ok(top < y && y < bottom);
    }

    assert.equal(api.clickChart(s, 200, 150), DS_OK);
    const markers = api.markers(s) >> 3;
    assert.equal(core.HEAPF64[markers], 1);
    const [which, column, row, , , radius] = core.HEAPF64.subarray(markers + 1, markers + 7);
    assert.equal(which, 0);
    assert.ok(column >= 27 && column < 488 && row >= 0 && row < 409 && radius > 5);
    const readout = JSON.parse(api.pointerReadout(s, 200, 150));
    assert.equal(readout.length, 2);
    assert.ok(readout[0].text.startsWith('Zeiger'));
    api.destroy(s);
}

testPicturesReadFromMemory();
testChartViewAndMarksFromMemory();
testErrorsLeaveAsIdsAndGermanText();
testObservationsThroughMemoryAndCsv();
console.log('page module: all checks passed');
