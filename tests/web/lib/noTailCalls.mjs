// A page script that makes the page's WebAssembly behave as in a browser without tail calls, for
// browsers whose engine can no longer switch them off (V8 dropped its flag once they shipped).
// Such a browser refuses any module whose code holds a return_call or return_call_indirect:
// WebAssembly.validate answers false, and compiling or instantiating throws a CompileError.
//
// The check looks for the two opcodes' bytes (0x12, 0x13) anywhere in the module's code section.
// For a feature probe of a few bytes that is exact; the game's own module holds such bytes
// wherever it uses tail calls (and in some immediates), and refusing it is what such a browser
// does. A module without a code section is never refused.
export const noTailCallsScript = `(() => {
  const W = WebAssembly;
  const bytesOf = (src) => {
    if (src instanceof ArrayBuffer) return new Uint8Array(src);
    if (ArrayBuffer.isView(src)) return new Uint8Array(src.buffer, src.byteOffset, src.byteLength);
    return null;
  };
  const leb = (b, pos) => {
    let value = 0, shift = 0, byte;
    do {
      byte = b[pos++];
      value += (byte & 0x7f) * 2 ** shift;
      shift += 7;
    } while (byte & 0x80 && pos < b.length);
    return [value, pos];
  };
  const usesTailCalls = (b) => {
    if (!b || b.length < 8) return false;
    let pos = 8;
    while (pos < b.length) {
      const id = b[pos++];
      const [size, start] = leb(b, pos);
      if (id === 10) {
        const end = Math.min(start + size, b.length);
        for (let i = start; i < end; ++i) if (b[i] === 0x12 || b[i] === 0x13) return true;
        return false;
      }
      pos = start + size;
    }
    return false;
  };
  const refusal = () => new W.CompileError('WebAssembly: tail calls (return_call) are not supported');
  const original = {
    validate: W.validate, compile: W.compile, instantiate: W.instantiate, Module: W.Module,
    compileStreaming: W.compileStreaming, instantiateStreaming: W.instantiateStreaming,
  };
  W.validate = function (src, ...rest) {
    return usesTailCalls(bytesOf(src)) ? false : original.validate.call(W, src, ...rest);
  };
  W.compile = function (src, ...rest) {
    return usesTailCalls(bytesOf(src)) ? Promise.reject(refusal()) : original.compile.call(W, src, ...rest);
  };
  W.instantiate = function (src, ...rest) {
    if (!(src instanceof original.Module) && usesTailCalls(bytesOf(src))) return Promise.reject(refusal());
    return original.instantiate.call(W, src, ...rest);
  };
  const Module = function Module(src, ...rest) {
    if (usesTailCalls(bytesOf(src))) throw refusal();
    return new original.Module(src, ...rest);
  };
  Module.prototype = original.Module.prototype;
  Object.setPrototypeOf(Module, original.Module);
  W.Module = Module;
  const streaming = (name) =>
    original[name] &&
    function (source, ...rest) {
      return Promise.resolve(source).then((response) =>
        response.clone().arrayBuffer().then((buf) =>
          usesTailCalls(new Uint8Array(buf))
            ? Promise.reject(refusal())
            : original[name].call(W, response, ...rest)));
    };
  if (original.compileStreaming) W.compileStreaming = streaming('compileStreaming');
  if (original.instantiateStreaming) W.instantiateStreaming = streaming('instantiateStreaming');
})();`;

// The smallest module with a tail call: (func return_call 0).
export const TAIL_CALL_PROBE = [
  0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 6, 1, 4, 0, 18, 0, 11,
];
// The same function with a plain call instead: (func call 0).
export const PLAIN_CALL_PROBE = [
  0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 6, 1, 4, 0, 16, 0, 11,
];
