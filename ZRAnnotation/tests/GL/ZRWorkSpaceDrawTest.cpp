// Scope: placeholder
