--  The root of the character handling packages.

package Ada.Characters is
   pragma Pure;
end Ada.Characters;
