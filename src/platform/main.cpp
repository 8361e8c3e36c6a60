// Start-up and the main loop.
int main() { return 0; }
