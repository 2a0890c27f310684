#pragma once
// The device's secure system settings, read by name (for example "android_id").
// A headless device reports them through the client's settings under
// "device.secure.<name>"; an unknown name gives the empty text.
#include <string>
#include <string_view>

namespace eng::device {

std::string SecureSetting(std::string_view name);

}  // namespace eng::device
