#include "tests/fuzz/FuzzTargets.h"

// The build names the target this executable runs (ZORVELL_FUZZ_TARGET).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    return ZORVELL_FUZZ_TARGET(Data, Size);
}
