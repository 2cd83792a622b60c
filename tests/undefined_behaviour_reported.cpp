// A signed overflow made on purpose, to show that the sanitized build's undefined-behaviour
// checker reports it: the test passes when the report names this file and the fault. The operand
// is read through a volatile, so that the compiler cannot work the sum out beforehand.
#include <climits>
#include <cstdio>

int main(int argc, char **) {
    volatile int largest = INT_MAX;
    const int sum = largest + argc;
    std::printf("%d\n", sum);
    return 0;
}
