/*
 * Keeps one shared object for each answer, created on first use, so that identity can tell them
 * apart.
 */
#include "Base/Core/OVBool.h"

namespace ov {

OVBool* OVBool::true_() {
    static const auto yes = engine::makeRef<OVBool>(true);
    return yes;
}

OVBool* OVBool::false_() {
    static const auto no = engine::makeRef<OVBool>(false);
    return no;
}

} // namespace ov
