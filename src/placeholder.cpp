// Placeholder translation unit until the core's first sources land.
