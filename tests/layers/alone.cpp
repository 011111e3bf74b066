// alone.cpp -- the program that links one layer's every object with the layers below it alone:
// it only has to link, never to run.
int main() { return 0; }
