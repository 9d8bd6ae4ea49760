#include <iostream>

int main() {
    std::cout << "Quillory is built, but its windows come in a later version: there is nothing to "
                 "show yet.\n";
    return 1;
}
