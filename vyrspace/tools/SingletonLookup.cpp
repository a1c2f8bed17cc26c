/*
 * Makes a readable class name from type information by demangling it and dropping the scopes in
 * front.
 */
#include "vyrspace/tools/SingletonLookup.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace VyrSpace::detail {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the owner must release it with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto lastScope = name.rfind("::");
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace VyrSpace::detail
