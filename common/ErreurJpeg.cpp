/*
 * Readies libjpeg's standard error manager with a fatal-error handler that keeps the message and
 * jumps to saut, and with warnings silenced.
 */
#include "ErreurJpeg.h"

namespace {
extern "C" void sortieErreur(j_common_ptr cinfo)
{
    // This cast works because `pub` is the struct's first member.
    auto* e = reinterpret_cast<ErreurJpeg*>(cinfo->err);
    e->code = cinfo->err->msg_code;
    (*cinfo->err->format_message)(cinfo, e->texte);
    std::longjmp(e->saut, 1);
}

extern "C" void messageMuet(j_common_ptr) {}
}

jpeg_error_mgr* ErreurJpeg::installer()
{
    jpeg_std_error(&pub);
    pub.error_exit = sortieErreur;
    pub.output_message = messageMuet;
    code = 0;
    texte[0] = '\0';
    return &pub;
}
