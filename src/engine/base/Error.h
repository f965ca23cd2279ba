#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace engine {

/// A fault of the program or of its data. The engine catches it at each entry point, logs it and goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

namespace detail {
[[noreturn]] void FailNull();
[[noreturn]] void FailDead();
[[noreturn]] void FailIndex(long long index, std::size_t size);
[[noreturn]] void FailCast(const std::type_info& wanted);
} // namespace detail

/// For a raw pointer that may be empty, as a lookup that found nothing.
template <class T>
T& Required(T* pointer) {
    if (!pointer) detail::FailNull();
    return *pointer;
}

} // namespace engine
