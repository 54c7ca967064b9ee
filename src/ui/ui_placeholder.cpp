/*
 * Defines one function in the ui namespace that does nothing but return 0.
 */
namespace lorvan::ui {
int uiPlaceholder() { return 0; }
}
