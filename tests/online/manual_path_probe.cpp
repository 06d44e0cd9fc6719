// Prints where the Manual command finds the manual. Tests copy it into an
// installed layout, since the program's own place decides where it looks.
#include <cstdio>

#include "online/links.h"

int main() { return std::puts(ManualPath().c_str()) < 0; }
