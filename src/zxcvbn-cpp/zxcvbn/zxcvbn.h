#ifndef ZXCVBN_ZXCVBN_H
#define ZXCVBN_ZXCVBN_H

#include "strength.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The password strength estimator. The first construction in the process
// loads the data files named by dataFilePaths (set them before); later
// constructions load nothing. Not reentrant: every estimate rewrites the
// process-wide "user_inputs" dictionary, so callers serialise construction
// and estimates.
class Zxcvbn
{
public:
    Zxcvbn();
    virtual ~Zxcvbn() = default;

    // The flag has no effect.
    virtual std::shared_ptr<Strength> estimate(const std::string &password, bool flag = false);
    // The user inputs (UTF-8) count as ranked words for this estimate, whatever
    // the case of their ASCII letters in the password.
    virtual std::shared_ptr<Strength> estimate(const std::string &password,
                                               const std::vector<std::string> &userInputs, bool flag = false);

    // A single text or a one-word braced list would otherwise convert to the
    // flag; pass user inputs as a std::vector<std::string>.
    std::shared_ptr<Strength> estimate(const std::string &password, const char *userInput) = delete;

    // Loads the data files again, whether or not they were loaded.
    static void loadData();
};

// The wall-clock time in whole seconds.
int64_t currentTimeSeconds();

#endif
