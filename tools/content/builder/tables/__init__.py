"""Compiles content/tables/ and content/events/ into the game's master tables."""
