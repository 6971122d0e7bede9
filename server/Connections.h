#pragma once

namespace server {

// cpp-httplib hides the sockets of its connections; these find them among the process's open
// descriptors by their ports and shut them down, so the peer sees the connection close.

// The one connection between this server port and that client port.
void DropConnection(int serverPort, int clientPort);

// Every connection accepted on this server port (not the listening socket).
void DropConnections(int serverPort);

}  // namespace server
