#include "bigint/errors.h"

namespace bigint::inline BIGINT_ABI {

// Out of line, so that each class's type information and virtual table are
// emitted once, here, and are the same for every program using the library.
MyExcept::~MyExcept() = default;
MyIllegalOp::~MyIllegalOp() = default;
MyIllegal::~MyIllegal() = default;
MyTooLarge::~MyTooLarge() = default;
MyDivideZero::~MyDivideZero() = default;

} // namespace bigint::inline BIGINT_ABI
