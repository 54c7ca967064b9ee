// The disk-drive dialogue lives in this folder.
namespace lorvan::link {
int linkPlaceholder() { return 0; }
}
