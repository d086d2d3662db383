// The game's screen: its frames put onto the page's canvas (engine/web/WebCanvas.cpp).
mergeInto(LibraryManager.library, {
  wt_canvas_width: function () {
    return Module['canvas'].width;
  },
  wt_canvas_height: function () {
    return Module['canvas'].height;
  },
  // Puts `count` boxes (x, y, w, h, rows from the top) of the frame onto the canvas; returns 0
  // when the canvas no longer has the frame's size (the page resized it meanwhile).
  wt_canvas_put: function (frame, width, height, boxes, count) {
    var canvas = Module['canvas'];
    if (canvas.width !== width || canvas.height !== height) return 0;
    if (!Module.wtContext) Module.wtContext = canvas.getContext('2d', { alpha: false });
    // A view of the frame in the wasm memory, made anew each time: the memory may have grown.
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, frame, width * height * 4), width, height);
    for (var i = 0, at = boxes >> 2; i < count; ++i, at += 4)
      Module.wtContext.putImageData(image, 0, 0, HEAP32[at], HEAP32[at + 1], HEAP32[at + 2], HEAP32[at + 3]);
    Module.wtFramesPresented = (Module.wtFramesPresented || 0) + 1;
    return 1;
  },
  // The game screen's shape: the 9:16 letterbox (fill 0) or the whole page, kept between the two
  // aspects (fill 1). The page lays the canvas out for it at once (web/app.js).
  wt_canvas_shape: function (fill, minAspect, maxAspect) {
    var shape = Module['wtScreenShape'];
    if (shape) shape(fill ? { min: minAspect, max: maxAspect } : null);
  },
});
