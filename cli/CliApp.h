// tovarune-cli: the subcommands and their arguments. Returns the exit status: 0 done,
// 1 a checksum disagrees ("check"), 2 an error (one line on stderr, nothing written).
#pragma once

int RunCli(int argc, char** argv);
