--  The root of the language-defined library.

package Ada is
   pragma Pure;
end Ada;
