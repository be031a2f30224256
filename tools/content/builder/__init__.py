"""The content builder: turns content/ into packs, atlases, sounds and C++ ids."""
