// The functions the core imports from the page (web/page/core_numbers.js),
// named here so that the linker lets the module import them from "env". The
// module has no JavaScript glue: these bodies are never used.
mergeInto(LibraryManager.library, {
  readDecimal: function () {},
  writeShortestFixed: function () {},
});
