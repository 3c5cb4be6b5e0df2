/*
 * Drives the Android spinner and remembers whether a message box has hidden it. suspend sets that
 * flag, setVisible clears it, and resume shows the spinner again only while it is set.
 */
#include "Base/Device/OVSpinner.h"

#include "Android/OVSpinnerForAndroid.h"

namespace ov {
namespace {

OVSpinnerForAndroid* bridge() {
    return OVSpinnerForAndroid::sharedSpinnerForAndroid();
}

} // namespace

OVSpinner* OVSpinner::sharedSpinner() {
    static OVSpinner spinner;
    return &spinner;
}

bool OVSpinner::isVisible() const {
    return bridge()->isVisible();
}

void OVSpinner::setVisible(bool visible) {
    m_isSuspended = false;
    show(visible);
}

bool OVSpinner::suspend() {
    const bool wasVisible = isVisible();
    // Keeps the flag when a second, nested message box finds the spinner already hidden.
    m_isSuspended |= wasVisible;
    show(false);
    return wasVisible;
}

void OVSpinner::resume(bool wasVisible) {
    // Calls show because setVisible would clear the flag, which an outer message box still needs
    // for its own resume.
    if (!wasVisible)
        show(false);
    else if (m_isSuspended)
        setVisible(true);
}

void OVSpinner::show(bool visible) {
    bridge()->setVisible(visible);
    bridge()->setBackgroundVisible(visible && m_backgroundVisibleWhenVisible);
}

void OVSpinner::setBackgroundVisibleWhenVisible(bool dimmed) {
    if (dimmed == m_backgroundVisibleWhenVisible)
        return;
    m_backgroundVisibleWhenVisible = dimmed;
    bridge()->setBackgroundVisible(isVisible() && dimmed);
}

engine::Point OVSpinner::getPosition() const {
    return bridge()->getPosition();
}

void OVSpinner::setPosition(engine::Point position) {
    bridge()->setPosition(position);
}

} // namespace ov
