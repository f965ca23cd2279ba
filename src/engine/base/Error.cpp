/*
 * Throws the errors for bad handles, indices and casts; being defined here, they spare Error.h the
 * reflection header that names types.
 */
#include "engine/base/Error.h"

#include "engine/reflect/TypeInfo.h"

namespace engine::detail {

void FailNull() { Fail("an empty handle was used"); }
void FailDead() { Fail("a handle was used after its object had been destroyed"); }
void FailIndex(long long index, std::size_t size) { Fail("index {} lies outside a list of {}", index, size); }
void FailCast(const std::type_info& wanted) { Fail("the object is no {}", TypeName(wanted)); }

} // namespace engine::detail
