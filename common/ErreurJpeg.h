#pragma once
#include <csetjmp>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

// libjpeg's error manager for one compression or decompression: an error
// ends in a jump back to `saut` (set by the caller with setjmp), with the
// message number and its text kept; warnings are not shown anywhere.
// The frame that calls setjmp must hold plain data only: the jump destroys
// nothing.
struct ErreurJpeg {
    jpeg_error_mgr pub;
    std::jmp_buf saut;
    int code;
    char texte[JMSG_LENGTH_MAX];

    // Makes the manager ready (code and text cleared) and answers it for
    // the struct's `err`.
    jpeg_error_mgr* installer();
};
