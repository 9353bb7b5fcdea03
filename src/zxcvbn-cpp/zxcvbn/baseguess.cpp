#include "baseguess.h"

int32_t wrappingMultiply(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

int32_t wrappingAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t binomialCoefficient(int32_t n, int32_t k)
{
    if (k > n)
        return 0;
    if (k == 0)
        return 1;
    int32_t result = 1;
    for (int32_t d = 1; d <= k; ++d) {
        result = wrappingMultiply(result, n);
        result /= d;
        --n;
    }
    return result;
}
