#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

namespace ov {

/// Never defined: a call of it at compile time is how a wrong key format fails the build.
void keyPlaceholdersDoNotMatchArguments();

template <class T>
concept KeyNumber = std::integral<T> || std::is_enum_v<T>;

/// The format of a key path, checked against its arguments by the compiler: "%d" takes an integer or an enumerator,
/// "%s" any kind of text. A key that is only known at run time takes no arguments and is used as it stands.
template <class... Args>
class CheckedKeyFormat {
public:
    consteval CheckedKeyFormat(const char* format) requires(sizeof...(Args) > 0) : m_text(format) { check(); }

    template <std::size_t Length>
    consteval CheckedKeyFormat(const char (&key)[Length]) requires(sizeof...(Args) == 0) : m_text(key) {
        check();
    }

    template <std::convertible_to<std::string_view> Text>
    constexpr CheckedKeyFormat(const Text& key) requires(sizeof...(Args) == 0 && !std::is_array_v<Text>)
        : m_text(key) {}

    constexpr std::string_view text() const { return m_text; }

private:
    consteval void check() const {
        constexpr std::array<char, sizeof...(Args) + 1> kExpected{(KeyNumber<Args> ? 'd' : 's')..., '\0'};
        std::size_t used = 0;
        for (std::size_t i = 0; i < m_text.size(); ++i)
            if (m_text[i] == '%' && (++i == m_text.size() || m_text[i] != kExpected[used++]))
                keyPlaceholdersDoNotMatchArguments();
        if (used != sizeof...(Args))
            keyPlaceholdersDoNotMatchArguments();
    }

    std::string_view m_text;
};

template <class... Args>
using KeyFormat = CheckedKeyFormat<std::type_identity_t<Args>...>;

/// A key path such as "character[2].skin[0].name", formatted once into a buffer of its own, so that a lookup
/// allocates nothing. A key that does not fit is invalid and finds nothing.
class KeyPath {
public:
    static constexpr std::size_t kMaxLength = 255;

    template <class... Args>
    explicit KeyPath(KeyFormat<Args...> format, const Args&... args) {
        if constexpr (sizeof...(Args) == 0)
            append(format.text());
        else
            fill(format.text(), std::array{Argument(args)...});
    }

    bool isValid() const { return m_isValid; }
    std::string_view text() const { return {m_buffer.data(), m_isValid ? m_length : 0}; }
    operator std::string_view() const { return text(); }

private:
    struct Argument {
        explicit Argument(KeyNumber auto value) : number(static_cast<long long>(value)) {}
        explicit Argument(std::string_view value) : text(value) {}
        explicit Argument(const char* value) : text(value ? value : "") {}

        long long number = 0;
        std::string_view text;
    };

    void fill(std::string_view format, std::span<const Argument> arguments);
    void append(std::string_view text);

    std::array<char, kMaxLength> m_buffer;
    std::size_t m_length = 0;
    bool m_isValid = true;
};

} // namespace ov
