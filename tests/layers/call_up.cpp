// call_up.cpp -- a program of the world layer that calls a function of the dialogue layer above
// it, declared by hand since its header cannot be included: it must not link.
#include <string>

void questStart(const std::string& title);

int main() {
    questStart("probe");
    return 0;
}
