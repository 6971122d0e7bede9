// The system's stb_image decoder, compiled into the picture target so that the fuzzer sees the
// decoder's branches; the program's copy takes the place of the shared library's.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
