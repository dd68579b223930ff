// coilab-calc: Coilab's engine on the command line.
#include "run.h"

#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return coilab::cli::Run(args, stdout, stderr);
}
