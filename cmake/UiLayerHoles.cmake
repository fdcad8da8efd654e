# Where the widget library really includes, today, a header that only the
# core may use (CheckUiDependencies.cmake, which reads the compiler's
# dependency files): "<ui file> > <header> > ... > <forbidden header>", the
# shortest chain of includes by which the ui file brings it in, through
# files outside ui/. The list only shrinks: as the pages reach the keyboard
# through KeyboardController and KeyboardState alone, its entries go, and
# the check fails on an entry that is no longer true.
set(tavrin_ui_layer_holes
)
