/*
 * Embeds a JSON file in the read-only data; the zero byte added after it is where configData()
 * finds the text's end.
 */
#include "Base/Config/ConfigData.h"

asm(".pushsection .rodata\n"
    "quenfallConfigText:\n"
    ".incbin \"" QUENFALL_CONFIG_JSON "\"\n"
    ".byte 0\n"
    ".popsection");

extern "C" [[gnu::visibility("hidden")]] const char quenfallConfigText[];

namespace app {

std::string_view configData() {
    return quenfallConfigText;
}

} // namespace app
