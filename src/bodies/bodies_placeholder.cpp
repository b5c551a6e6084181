// bodies: filled by the screens and computations of this folder.
namespace korvalis {}
