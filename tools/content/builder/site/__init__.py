"""Compiles content/map/ into the map that a new park starts from."""
