// libFuzzer target for the JSON reader: any bytes must read without a crash,
// a hang or an escaping exception. Writing and reading again settles after one
// round (a number such as 1E+300 holds no point and reads back as an integer),
// so the second round trip must give the same text. The whole-text and the
// stepwise parse are two paths through the same rules: they must agree.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/services/Log.h"
#include "vyrspace/json/VyrJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (Engine::Log::SetEcho(false), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    using VyrSpace::VyrJson;
    VyrSpace::Value first = VyrJson::Deserialize(text);
    std::string once = VyrJson::Serialize(first, false);
    std::string twice = VyrJson::Serialize(VyrJson::Deserialize(once), false);
    if (VyrJson::Serialize(VyrJson::Deserialize(twice), false) != twice) std::abort();
    // The stepwise parse must agree with the whole-text one, whatever its cycle.
    const int cycle = size > 0 ? 1 + data[0] % 8 : 1;
    auto routine = VyrJson::Parser::ParseASync(std::string(text), cycle, 0);
    while (routine.MoveNext()) {
    }
    if (!(VyrJson::Parser::result() == first) || VyrJson::Serialize(VyrJson::Parser::result(), false) != once) std::abort();
    return 0;
}
