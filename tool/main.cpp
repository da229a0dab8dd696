#include "command.h"

int main(int argc, char** argv) {
    return runivo::tool::RunTool(argc, argv);
}
