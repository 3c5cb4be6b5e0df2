#pragma once

#include <functional>
#include <string_view>

// The usual alerts, each in one call. Any of the callbacks may be left out.

void showAlert(std::string_view message, std::function<void()> onClosed = {});
void askYesNo(std::string_view message, std::function<void()> onYes, std::function<void()> onNo = {});

/// The same beside a picture of the configuration's "icon" section, such as "gold".
void showIconAlert(std::string_view icon, std::string_view message, std::function<void()> onClosed = {});
void askYesNoWithIcon(std::string_view icon, std::string_view message, std::function<void()> onYes,
                      std::function<void()> onNo = {});
