// Does nothing and succeeds; building it is the whole test.
int main() {}
