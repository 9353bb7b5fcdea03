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

int32_t nextBinomialCoefficient(int32_t previous, int32_t n, int32_t k)
{
    return wrappingMultiply(previous, n - k + 1) / k;
}

int32_t binomialCoefficientSum(int32_t n, int32_t most)
{
    int32_t sum = 0;
    int32_t coefficient = 1;
    for (int32_t i = 1; i <= most; ++i) {
        coefficient = nextBinomialCoefficient(coefficient, n, i);
        sum = wrappingAdd(sum, coefficient);
    }
    return sum;
}
