/*
 * Types boolean as a byte, then includes the next jpeglib.h.
 */
#pragma GCC system_header
typedef unsigned char boolean;
#include_next <jpeglib.h>
