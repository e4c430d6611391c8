// quillet_auto: asks a running "Quillet" to compute a design (see
// QuilletAutoClient.h).

#include <iostream>

#include "app/auto/QuilletAutoClient.h"

int main(int argc, char** argv) {
    return QuilletAutoMain(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
