/*
 * Creates the shared settings object on first use.
 */
#include "Base/Config/OVUserDefault.h"

namespace ov {

OVUserDefault* OVUserDefault::sharedUserDefault() {
    static OVUserDefault instance;
    return &instance;
}

} // namespace ov
