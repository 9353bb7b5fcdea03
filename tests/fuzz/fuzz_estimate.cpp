// Fuzz target for the whole estimate: random bytes (up to 256) must never
// crash it, the score stays within 0 to 4, and a non-empty match sequence
// covers the password in order, without gaps or overlaps.

#include "zxcvbn/estimatordata.h"
#include "zxcvbn/zxcvbn.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

Zxcvbn &estimator()
{
    static Zxcvbn *instance = [] {
        setDataFolder(OSTREL_SOURCE_DIR "/data");
        return new Zxcvbn;
    }();
    return *instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 256)
        size = 256;
    const std::string password(reinterpret_cast<const char *>(data), size);
    const auto strength = estimator().estimate(password);
    if (!strength || strength->score < 0 || strength->score > 4)
        std::abort();
    if (strength->password != password)
        std::abort();
    const auto &sequence = strength->sequence;
    if (!sequence.empty()) {
        int32_t next = 0;
        for (const auto &match : sequence) {
            if (!match || match->i != next || match->j < match->i)
                std::abort();
            if (match->token != password.substr(static_cast<size_t>(match->i),
                                                static_cast<size_t>(match->j - match->i + 1)))
                std::abort();
            next = match->j + 1;
        }
        if (next != static_cast<int32_t>(password.size()))
            std::abort();
    }
    return 0;
}
