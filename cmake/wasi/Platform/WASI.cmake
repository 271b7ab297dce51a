# What CMake needs to know of WASI as a system, which CMake 3.25 does not:
# it runs programs, each one self-contained, named <name>.wasm, and loads
# no shared library.
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
