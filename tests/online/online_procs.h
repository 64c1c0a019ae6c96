// Online tests: the room processes a server started, found through /proc.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <vector>

// The children of the server whose working folder is the room's folder.
std::vector<pid_t> RoomProcesses(pid_t server, const std::filesystem::path& roomFolder);
// Every child of the server.
std::vector<pid_t> ChildrenOf(pid_t server);
