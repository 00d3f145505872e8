--  The hash function of strings, for the hashed containers.

with Ada.Containers;
function Ada.Strings.Hash (Key : String) return Ada.Containers.Hash_Type;
pragma Pure (Ada.Strings.Hash);
