// Placeholder translation unit until the SDK's first sources land.
