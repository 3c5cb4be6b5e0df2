#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ov {

/// A class of the app's Java part, as a bridge calls it: `kHelper.callText("getMd5", {text})`.
///
/// The method's signature follows from the arguments and the kind of call, and the method is looked up afresh each
/// time. A missing class or method, or an exception, is logged under the bridge's tag and gives false or nothing.
/// No exception is left pending and no local reference outlives the call.
class JavaClass {
public:
    /// A Java int, long, float or String.
    using Argument = std::variant<int, std::int64_t, float, std::string_view>;
    using Arguments = std::initializer_list<Argument>;

    /// `path` is like "com/orvane/quenfall/OVHelper".
    constexpr JavaClass(const char* path, const char* logTag) : m_path(path), m_logTag(logTag) {}

    /// Calls a static void method; false when it did not run to its end.
    bool call(const char* method, Arguments arguments = {}) const;
    std::optional<bool> callBool(const char* method, Arguments arguments = {}) const;
    std::optional<int> callInt(const char* method, Arguments arguments = {}) const;
    /// A null String reads as the empty text.
    std::optional<std::string> callText(const char* method, Arguments arguments = {}) const;

    /// Writes a line to the log under the bridge's tag.
    void log(std::string_view line) const;

private:
    class Call;

    const char* m_path;
    const char* m_logTag;
};

} // namespace ov
