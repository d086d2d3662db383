// The game's screen: its frames put onto the page's canvas (engine/web/WebCanvas.cpp).
mergeInto(LibraryManager.library, {
  wt_canvas_width: function () {
    return Module['canvas'].width;
  },
  wt_canvas_height: function () {
    return Module['canvas'].height;
  },
  // Returns 0 when the canvas no longer has the frame's size (the page resized it meanwhile).
  wt_canvas_put: function (frame, width, height, x, y, w, h) {
    var canvas = Module['canvas'];
    if (canvas.width !== width || canvas.height !== height) return 0;
    if (!Module.wtContext) Module.wtContext = canvas.getContext('2d', { alpha: false });
    // A view of the frame in the wasm memory, made anew each time: the memory may have grown.
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, frame, width * height * 4);
    Module.wtContext.putImageData(new ImageData(pixels, width, height), 0, 0, x, y, w, h);
    Module.wtFramesPresented = (Module.wtFramesPresented || 0) + 1;
    return 1;
  },
});
